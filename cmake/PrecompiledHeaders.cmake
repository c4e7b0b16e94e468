# Most of what a file of the scene or of a test compiles is VTK's and the
# standard library's headers: parse them once per library, and once for all
# test programs, instead of once per file.
option(PEXORA_PRECOMPILED_HEADERS "Precompile the VTK and standard headers most files include" ON)

set(PEXORA_STANDARD_HEADERS
  <algorithm> <array> <chrono> <cmath> <cstdio> <cstdlib> <cstring> <filesystem>
  <fstream> <functional> <iostream> <memory> <set> <sstream> <string> <thread> <vector>)
set(PEXORA_RENDERING_HEADERS
  <vtkActor.h> <vtkCallbackCommand.h> <vtkCamera.h> <vtkCommand.h> <vtkMapper.h>
  <vtkNew.h> <vtkPolyData.h> <vtkPolyDataMapper.h> <vtkProperty.h> <vtkRenderWindow.h>
  <vtkRenderWindowInteractor.h> <vtkRenderer.h> <vtkSmartPointer.h> <vtkTextActor.h>
  <vtkTextProperty.h>)

# pexora_precompile_headers(TARGET HEADERS...): the headers before every file
# of TARGET. A header used there must not depend on macros a file defines.
function(pexora_precompile_headers target)
  if(PEXORA_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# pexora_reuse_precompiled_headers(TARGET FROM): TARGET's files take FROM's
# precompiled headers; both must be built with the same flags and the same
# VTK module initialisation.
function(pexora_reuse_precompiled_headers target from)
  if(PEXORA_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()
