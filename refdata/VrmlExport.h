#ifndef PEXORA_VRML_EXPORT_H
#define PEXORA_VRML_EXPORT_H

#include <string>

class vtkPolyData;

namespace pexora
{
// Writes the surface as a VRML 2.0 file with a single shape of the given
// colour, in a layout that VTK's VRML importer reads quickly and safely.
// Returns false and reports on std::cerr when the file can't be written.
bool writeVrmlFile(vtkPolyData* surface, const double colour[3], const std::string& path);
}

#endif
