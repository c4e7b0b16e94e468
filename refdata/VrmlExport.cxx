/*
 * Exports a surface to VRML 2.0 in memory, rewrites the text line by line, and then writes it to
 * disk. writeVrmlFile drives the steps: exportScene fills a buffer through a scene of one actor,
 * and compactText passes each line of it to appendCompactLine. The buffer belongs to
 * writeVrmlFile, which frees it once the compacted copy exists. After a failed export no output
 * file is opened.
 */
#include "VrmlExport.h"

#include <vtkActor.h>
#include <vtkNew.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkVRMLExporter.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>

namespace pexora
{
namespace
{
// The exporter prints every number with 17 digits; six keep coordinates to
// a hundredth of a micrometre and make the files half as large.
constexpr int digits = 6;

bool isNumberList(std::string_view line)
{
  return !line.empty() && line.find_first_not_of("0123456789+-.eE, ") == std::string_view::npos;
}

// Appends the line without its indentation, with the numbers of point and
// normal lines shortened. Each triple stays on its own line: the importer
// crashes on triples split over lines.
void appendCompactLine(std::string_view line, std::string& text)
{
  const std::size_t start = line.find_first_not_of(' ');
  line.remove_prefix(start == std::string_view::npos ? line.size() : start);
  // A line without a decimal point, such as a list of point indices, must keep its integers
  // exactly, so only lines with one are reprinted.
  if (!isNumberList(line) || line.find('.') == std::string_view::npos)
  {
    text.append(line);
    text += '\n';
    return;
  }

  const char* cursor = line.data();
  const char* const end = line.data() + line.size();
  bool first = true;
  while (cursor < end)
  {
    if (*cursor == ' ' || *cursor == ',')
    {
      // Commas are kept and spaces dropped; the number branch puts back one space before each
      // number but the first, so "1.23456789  2 3," becomes "1.23457 2 3,".
      text += *cursor == ',' ? "," : "";
      ++cursor;
      continue;
    }
    double value = 0.0;
    const std::from_chars_result read = std::from_chars(cursor, end, value);
    if (read.ec != std::errc())
    {
      // Text that from_chars can't read, such as a number with a leading plus sign, is copied as
      // it is to the end of the line.
      text.append(cursor, end);
      break;
    }
    char number[32];
    char* last = number;
    if (!first)
    {
      *last++ = ' ';
    }
    last =
      std::to_chars(last, number + sizeof(number), value, std::chars_format::general, digits).ptr;
    text.append(number, last);
    first = false;
    cursor = read.ptr;
  }
  text += '\n';
}

std::string compactText(std::string_view exported)
{
  std::string text;
  text.reserve(exported.size());
  std::size_t start = 0;
  while (start < exported.size())
  {
    std::size_t end = exported.find('\n', start);
    // A last line without a newline still counts, and gets one.
    end = end == std::string_view::npos ? exported.size() : end;
    appendCompactLine(exported.substr(start, end - start), text);
    start = end + 1;
  }
  return text;
}

// The exporter wants a render window; it is never rendered, so no display is needed.
bool exportScene(vtkPolyData* surface, const double colour[3], char*& buffer, std::size_t& size)
{
  vtkNew<vtkPolyDataMapper> mapper;
  mapper->SetInputData(surface);
  mapper->ScalarVisibilityOff();
  vtkNew<vtkActor> actor;
  actor->SetMapper(mapper);
  actor->GetProperty()->SetColor(colour[0], colour[1], colour[2]);

  vtkNew<vtkRenderer> renderer;
  renderer->AddActor(actor);
  renderer->SetBackground(1.0, 1.0, 1.0);
  vtkNew<vtkRenderWindow> window;
  window->AddRenderer(renderer);

  FILE* memory = open_memstream(&buffer, &size);
  if (!memory)
  {
    return false;
  }
  vtkNew<vtkVRMLExporter> exporter;
  exporter->SetRenderWindow(window);
  exporter->SetFilePointer(memory);
  exporter->Write();
  // The stream settles buffer and size only when it is flushed or closed, so size is tested after
  // fclose.
  return std::fclose(memory) == 0 && size > 0;
}
}

bool writeVrmlFile(vtkPolyData* surface, const double colour[3], const std::string& path)
{
  char* buffer = nullptr;
  std::size_t size = 0;
  const bool exported = exportScene(surface, colour, buffer, size);
  const std::string text = exported ? compactText(std::string_view(buffer, size)) : std::string();
  // open_memstream allocates with malloc, so free releases the buffer, on the failure path too.
  std::free(buffer);
  if (!exported)
  {
    std::cerr << "PexoraRefData: could not export " << path << "\n";
    return false;
  }

  std::ofstream file(path, std::ios::binary);
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  file.close();
  // Tested after close, because buffered bytes may fail to reach the disk only then.
  if (!file)
  {
    std::cerr << "PexoraRefData: could not write " << path << "\n";
    return false;
  }
  return true;
}
}
