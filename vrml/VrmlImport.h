#ifndef PEXORA_VRML_IMPORT_H
#define PEXORA_VRML_IMPORT_H

#include <vtkSmartPointer.h>

#include <string>

class vtkPolyData;

namespace pexora
{
struct ImportedShape
{
  enum Outcome
  {
    Shape,      // geometry holds the last shape's poly data
    NoActor,    // the file yielded no actor at all
    NoGeometry, // the last actor has no mapper or its mapper no poly data
  };
  Outcome outcome = NoActor;
  vtkSmartPointer<vtkPolyData> geometry;
};

// Runs VTK's VRML importer on one file in this process and keeps the poly data
// of the last actor it created. The importer can crash or hang on some files:
// the viewer calls this only inside a child process (see ModelLoader).
ImportedShape importLastShape(const std::string& fileName);
}

#endif
