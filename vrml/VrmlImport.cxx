#include "VrmlImport.h"

#include <vtkActor.h>
#include <vtkActorCollection.h>
#include <vtkMapper.h>
#include <vtkNew.h>
#include <vtkPolyData.h>
#include <vtkRenderer.h>
#include <vtkVRMLImporter.h>

namespace pexora
{
ImportedShape importLastShape(const std::string& fileName)
{
  // All VRML importers share one parser heap that each importer's destructor
  // frees, so only one may ever be alive: this one dies before the next file.
  // The poly data taken from it stays valid on its own reference count.
  vtkNew<vtkVRMLImporter> importer;
  importer->SetFileName(fileName.c_str());
  importer->Update();

  ImportedShape result;
  vtkRenderer* importedRenderer = importer->GetRenderer();
  vtkActorCollection* importedActors =
    importedRenderer ? importedRenderer->GetActors() : nullptr;
  if (!importedActors || importedActors->GetNumberOfItems() <= 0)
  {
    result.outcome = ImportedShape::NoActor;
    return result;
  }
  vtkActor* lastActor = importedActors->GetLastActor();
  vtkMapper* lastMapper = lastActor ? lastActor->GetMapper() : nullptr;
  result.geometry = lastMapper ? vtkPolyData::SafeDownCast(lastMapper->GetInput()) : nullptr;
  result.outcome = result.geometry ? ImportedShape::Shape : ImportedShape::NoGeometry;
  return result;
}
}
