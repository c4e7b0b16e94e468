#ifndef PEXORA_PICTURE_SAVER_H
#define PEXORA_PICTURE_SAVER_H

#include <filesystem>

class vtkRenderWindow;

namespace pexora
{
// The picture is this many times the window's width and height.
constexpr int pictureScale = 3;

// Saves what the window shows as a PNG, pictureScale times its size, drawn as
// a still frame (full resolution, depth-peeled) with its texts as large
// relative to the picture as they are in the window. The file goes into
// pictureFolder() under a new name; "Saved picture:" and its path go to
// standard output, or one line on standard error says why it could not be
// written. The window is drawn again afterwards, as it was. Returns the file
// written, or an empty path.
std::filesystem::path savePicture(vtkRenderWindow* window);
}

#endif
