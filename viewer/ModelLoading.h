#ifndef PEXORA_MODEL_LOADING_H
#define PEXORA_MODEL_LOADING_H

#include <vtkSmartPointer.h>

#include <string>

class vtkActor;
class vtkPolyData;

namespace pexora
{
class ModelLoader;
}

// Reads a VRML 2.0 file and returns the geometry of the last shape the
// importer turned into an actor, or null when the file yielded none.
// Prints "Read File:<fileName>" first, and "No Object aviable!" on failure;
// why a file failed goes to standard error, and so does what was left out of
// a file that is shown.
// The loader variants take the result from readers already running.
vtkSmartPointer<vtkPolyData> readVrmlPolyData(const std::string& fileName);
vtkSmartPointer<vtkPolyData> readVrmlPolyData(
  const std::string& fileName, pexora::ModelLoader& loader);

// A model actor drawn in one colour and opacity, whatever the file says about
// colours, materials or placement. Always returns a complete actor; without
// geometry its mapper has no input and it draws nothing.
vtkSmartPointer<vtkActor> makeModelActor(
  const std::string& fileName, float red, float green, float blue, float opacity);
vtkSmartPointer<vtkActor> makeModelActor(const std::string& fileName, float red, float green,
  float blue, float opacity, pexora::ModelLoader& loader);

#endif
