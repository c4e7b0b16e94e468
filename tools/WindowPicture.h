#ifndef PEXORA_WINDOW_PICTURE_H
#define PEXORA_WINDOW_PICTURE_H

#include <string>

class vtkRenderWindow;

namespace pexora
{
// The window's last frame, from its back buffer, as a PNG at `path`; false
// when it could not be written.
bool writeWindowPicture(vtkRenderWindow* window, const std::string& path);
}

#endif
