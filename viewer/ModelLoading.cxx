#include "ModelLoading.h"

#include <vtkActor.h>
#include <vtkActorCollection.h>
#include <vtkMapper.h>
#include <vtkNew.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkVRMLImporter.h>

#include <iostream>

vtkSmartPointer<vtkPolyData> readVrmlPolyData(const std::string& fileName)
{
  std::cout << "Read File:" << fileName << std::endl;

  // All VRML importers share one parser heap that each importer's destructor
  // frees, so only one may ever be alive: this one dies before the next file.
  // The poly data taken from it stays valid on its own reference count.
  vtkNew<vtkVRMLImporter> importer;
  importer->SetFileName(fileName.c_str());
  importer->Update();

  vtkRenderer* importedRenderer = importer->GetRenderer();
  vtkActorCollection* importedActors =
    importedRenderer ? importedRenderer->GetActors() : nullptr;
  if (!importedActors || importedActors->GetNumberOfItems() <= 0)
  {
    std::cout << "No Object aviable!" << std::endl;
    return nullptr;
  }

  vtkActor* lastActor = importedActors->GetLastActor();
  vtkMapper* lastMapper = lastActor ? lastActor->GetMapper() : nullptr;
  if (!lastMapper)
  {
    return nullptr;
  }
  return vtkPolyData::SafeDownCast(lastMapper->GetInput());
}

vtkSmartPointer<vtkActor> makeModelActor(
  const std::string& fileName, float red, float green, float blue, float opacity)
{
  vtkNew<vtkPolyDataMapper> mapper;
  vtkNew<vtkActor> actor;

  mapper->SetInputData(readVrmlPolyData(fileName));
  // Files may carry colour scalars; the model is drawn in its own colour.
  mapper->ScalarVisibilityOff();
  actor->SetMapper(mapper);

  vtkNew<vtkProperty> property;
  property->SetColor(red, green, blue);
  property->SetOpacity(opacity);
  actor->SetProperty(property);
  return actor;
}
