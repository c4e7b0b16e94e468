/*
 * Turns a file name into geometry or into a finished actor, with the reading itself left to a
 * ModelLoader. The overloads without a loader make one for the single call and pass it on to the
 * others, which take the result, report failures and build the actor.
 */
#include "ModelLoading.h"

#include "DirectBufferMapper.h"
#include "ModelLoader.h"

#include <vtkActor.h>
#include <vtkNew.h>
#include <vtkPolyData.h>
#include <vtkProperty.h>

#include <iostream>

vtkSmartPointer<vtkPolyData> readVrmlPolyData(const std::string& fileName)
{
  // The loader starts with no files, so take() adds this one on demand and blocks until its child
  // is done.
  pexora::ModelLoader loader({}, {}, 1);
  return readVrmlPolyData(fileName, loader);
}

vtkSmartPointer<vtkPolyData> readVrmlPolyData(
  const std::string& fileName, pexora::ModelLoader& loader)
{
  std::cout << "Read File:" << fileName << std::endl;
  pexora::ModelLoader::Result result = loader.take(fileName);
  // The problem may be empty, as for a missing file; then only the line on standard output
  // appears.
  if (!result.geometry)
  {
    std::cout << "No Object aviable!" << std::endl;
    if (!result.problem.empty())
    {
      std::cerr << "Cannot show " << fileName << ": " << result.problem << std::endl;
    }
  }
  else if (!result.warning.empty())
  {
    std::cerr << "Showing " << fileName << " " << result.warning << std::endl;
  }
  return result.geometry;
}

vtkSmartPointer<vtkActor> makeModelActor(
  const std::string& fileName, float red, float green, float blue, float opacity)
{
  pexora::ModelLoader loader({}, {}, 1);
  return makeModelActor(fileName, red, green, blue, opacity, loader);
}

vtkSmartPointer<vtkActor> makeModelActor(const std::string& fileName, float red, float green,
  float blue, float opacity, pexora::ModelLoader& loader)
{
  vtkNew<pexora::DirectBufferMapper> mapper;
  vtkNew<vtkActor> actor;

  mapper->SetInputData(readVrmlPolyData(fileName, loader));
  // Files may carry colour scalars; the model is drawn in its own colour.
  mapper->ScalarVisibilityOff();
  actor->SetMapper(mapper);

  vtkNew<vtkProperty> property;
  property->SetColor(red, green, blue);
  property->SetOpacity(opacity);
  actor->SetProperty(property);
  return actor;
}
