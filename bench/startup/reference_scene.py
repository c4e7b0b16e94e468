#!/usr/bin/python3
"""The viewer's start-up scene built the obvious way in Python with VTK.

One vtkVRMLImporter per file, one after another; the last actor's mapper
input of each; the same actors, colours, labels, texts and camera as the
viewer; VTK's default renderer and window settings. It measures what
PexoraBench measures of the viewer and writes "key value" lines to file
descriptor 3 (PexoraBench reads them):

  ready_ns, loaded_ns, built_ns, frame_ns   CLOCK_MONOTONIC nanoseconds
  fps_moving_mode0, fps_moving_mode3, fps_still_mode0 .. fps_still_mode5
  (none with --still-frames 0, as PexoraBench runs it: its still frames are
  the viewer's and the floors' drawn in turn in one process)
  peak_rss_kib (at the first frame), peak_rss_end_kib (after the frame
  rates), triangles, missing_models, render_settings

Run it in the folder that holds vrmlData/:
  reference_scene.py [--frames N] [--still-frames N] [--no-frames] [--spawned-at NS]
"""

import argparse
import importlib
import os
import resource
import time

from vtkmodules.vtkCommonCore import vtkUnsignedCharArray
from vtkmodules.vtkFiltersGeneral import vtkAxes
from vtkmodules.vtkIOImport import vtkVRMLImporter
from vtkmodules.vtkInteractionStyle import vtkInteractorStyleTrackballCamera
from vtkmodules.vtkRenderingCore import (
    vtkActor,
    vtkCamera,
    vtkFollower,
    vtkPolyDataMapper,
    vtkRenderWindow,
    vtkRenderWindowInteractor,
    vtkRenderer,
    vtkTextActor,
)
from vtkmodules.vtkRenderingFreeType import vtkVectorText

# Imported for its side effect alone: it registers the OpenGL window and
# renderer that vtkRenderWindow and vtkRenderer then create.
importlib.import_module("vtkmodules.vtkRenderingOpenGL2")

READY_NS = time.clock_gettime_ns(time.CLOCK_MONOTONIC)

FIGURE_FD = 3

BARRELS = [
    ("C1", 1.0), ("C2", 1.0), ("C3", 1.0), ("C4", 1.0),
    ("D1", 1.0), ("D2", 1.0), ("D3", 1.0), ("D4", 1.0),
    ("E1", 1.0), ("E2", 1.0), ("E3", 1.0), ("E4", 1.0),
    ("B1", 0.6), ("B2", 0.6), ("B3", 0.6), ("B4", 0.6),
    ("DE", 0.6), ("GA", 0.6), ("BE", 0.6),
]
# Single precision, as the viewer has it: 0.7 reaches VTK as 0.699999988...
PINK = (1.0, 0.699999988079071, 0.699999988079071)
DEPRIVED = ("vrmlData/deprivedHighresVolNormPer60.vrml", (1, 0, 0), 0.0, 0.0)
CONTROL = ("vrmlData/controlHighresVolNormPer60.vrml", (0, 1, 0), 1.0, 1.0)
CREDIT = ("Pexora\n"
          "by the Pexora developers\n"
          "(c) the Pexora developers and their institute")
MODE_LABELS = {
    0: ("0: control solid", 0.0, 1.0),
    1: ("1: control transparent, deprived solid", 1.0, 0.5),
    2: ("2: control solid, deprived transparent", 0.5, 1.0),
    3: ("3 control transparent, deprived transparent", 0.5, 0.5),
    4: ("4 barrel map", 0.0, 0.0),
    5: ("5 deprived solid", 1.0, 0.0),
}


def now_ns():
    return time.clock_gettime_ns(time.CLOCK_MONOTONIC)


def put(key, value):
    os.write(FIGURE_FD, f"{key} {value}\n".encode())


def import_last_shape(file_name):
    # The importer dies on return, before the next one is made: all VRML
    # importers share one parser heap.
    importer = vtkVRMLImporter()
    importer.SetFileName(file_name)
    importer.Update()
    actors = importer.GetRenderer().GetActors()
    if actors.GetNumberOfItems() == 0:
        return None
    mapper = actors.GetLastActor().GetMapper()
    return mapper.GetInput() if mapper else None


def model_actor(poly_data, color, opacity):
    mapper = vtkPolyDataMapper()
    mapper.SetInputData(poly_data)
    mapper.ScalarVisibilityOff()
    actor = vtkActor()
    actor.SetMapper(mapper)
    actor.GetProperty().SetColor(*color)
    actor.GetProperty().SetOpacity(opacity)
    return actor


def volume_actor(poly_data, row):
    _, color, opacity, z_offset = row
    actor = model_actor(poly_data, color, opacity)
    prop = actor.GetProperty()
    prop.SetAmbientColor(*color)
    prop.SetDiffuseColor(*color)
    prop.SetSpecularColor(*color)
    actor.AddPosition(0, 0, z_offset)
    return actor


def label(text, position, camera):
    source = vtkVectorText()
    source.SetText(text)
    mapper = vtkPolyDataMapper()
    mapper.SetInputConnection(source.GetOutputPort())
    follower = vtkFollower()
    follower.SetMapper(mapper)
    follower.GetProperty().SetColor(*PINK)
    follower.SetPosition(*position)
    follower.SetScale(100, 100, 100)
    follower.SetCamera(camera)
    return follower


def text_actor(text, x, y, font_size):
    actor = vtkTextActor()
    actor.SetDisplayPosition(x, y)
    actor.GetTextProperty().SetColor(0, 0, 0)
    actor.GetTextProperty().SetFontSize(font_size)
    actor.SetInput(text)
    return actor


def load_models():
    models = [import_last_shape(f"vrmlData/Barrel{name}.vrml") for name, _ in BARRELS]
    models.append(import_last_shape(DEPRIVED[0]))
    models.append(import_last_shape(CONTROL[0]))
    return models


def build_scene(models):
    renderer = vtkRenderer()
    camera = vtkCamera()
    for (_, opacity), model in zip(BARRELS, models):
        renderer.AddActor(model_actor(model, PINK, opacity))
    deprived = volume_actor(models[-2], DEPRIVED)
    control = volume_actor(models[-1], CONTROL)
    renderer.AddActor(deprived)
    renderer.AddActor(control)
    renderer.AddActor(label("C1", (-800, 377, -650), camera))
    renderer.AddActor(label("E3", (761, -415, -650), camera))

    axes = vtkAxes()
    axes.SetOrigin(0, 0, -700)
    axes_mapper = vtkPolyDataMapper()
    axes_mapper.SetInputConnection(axes.GetOutputPort())
    axes_actor = vtkActor()
    axes_actor.SetMapper(axes_mapper)
    renderer.AddActor(axes_actor)

    credit = text_actor(CREDIT, 90, 50, 60)
    credit.SetTextScaleModeToProp()
    renderer.AddActor(credit)
    mode_label = text_actor(MODE_LABELS[0][0], 550, 50, 10)
    renderer.AddActor(mode_label)
    renderer.SetBackground(1, 1, 1)

    window = vtkRenderWindow()
    window.AddRenderer(renderer)
    window.SetSize(800, 800)
    window.SetWindowName("Pexora")
    interactor = vtkRenderWindowInteractor()
    interactor.SetRenderWindow(window)
    interactor.SetInteractorStyle(vtkInteractorStyleTrackballCamera())

    camera.SetFocalPoint(0, 0, -1100)
    camera.SetPosition(5000, 0, -1100)
    camera.SetViewUp(0, 0, 1)
    renderer.SetActiveCamera(camera)
    renderer.ResetCameraClippingRange()
    return {
        "renderer": renderer, "window": window, "interactor": interactor,
        "deprived": deprived.GetProperty(), "control": control.GetProperty(),
        "mode_label": mode_label,
    }


def finish_frame(window):
    # Reading a pixel back cannot finish before the renderer has.
    width, height = window.GetSize()
    window.GetPixelData(width // 2, height // 2, width // 2, height // 2, 0,
                        vtkUnsignedCharArray(), 0)


def show_mode(scene, mode):
    text, deprived_opacity, control_opacity = MODE_LABELS[mode]
    scene["mode_label"].SetInput(text)
    scene["deprived"].SetOpacity(deprived_opacity)
    scene["control"].SetOpacity(control_opacity)


def frames_per_second(frames, start_ns):
    seconds = (now_ns() - start_ns) * 1e-9
    return frames / seconds if seconds > 0 else 0.0


def measure_turn(scene, moving_frames):
    renderer, window = scene["renderer"], scene["window"]
    camera = renderer.GetActiveCamera()
    step = 360.0 / moving_frames

    window.SetDesiredUpdateRate(scene["interactor"].GetDesiredUpdateRate())
    window.Render()
    finish_frame(window)
    start = now_ns()
    for _ in range(moving_frames):
        camera.Azimuth(step)
        renderer.ResetCameraClippingRange()
        window.Render()
    finish_frame(window)
    return frames_per_second(moving_frames, start)


def measure_frame_rates(scene, moving_frames, still_frames, turn):
    window, interactor = scene["window"], scene["interactor"]
    moving = measure_turn(scene, moving_frames) if turn else None
    if still_frames == 0:
        return moving, None

    window.SetDesiredUpdateRate(interactor.GetStillUpdateRate())
    window.Render()
    finish_frame(window)
    start = now_ns()
    for _ in range(still_frames):
        window.Render()
    finish_frame(window)
    return moving, frames_per_second(still_frames, start)


def count_triangles(renderer):
    triangles = 0
    actors = renderer.GetActors()
    actors.InitTraversal()
    for _ in range(actors.GetNumberOfItems()):
        mapper = actors.GetNextActor().GetMapper()
        data = mapper.GetInputAsDataSet() if mapper else None
        if data is not None and data.IsA("vtkPolyData"):
            triangles += data.GetNumberOfPolys()
    return triangles


def render_settings(renderer, window):
    if renderer.GetUseDepthPeeling():
        translucency = (f"depth peeling ({renderer.GetMaximumNumberOfPeels()} peels, "
                        f"occlusion ratio {renderer.GetOcclusionRatio():g})")
    else:
        translucency = "no depth peeling"
    return f"{translucency}, multisamples {window.GetMultiSamples()}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--frames", type=int, default=100)
    parser.add_argument("--still-frames", type=int, default=20)
    parser.add_argument("--no-frames", action="store_true",
                        help="end at the first frame")
    parser.add_argument("--spawned-at", type=int, default=0,
                        help="ignored: the parent keeps the spawn time")
    args = parser.parse_args()

    put("ready_ns", READY_NS)
    models = load_models()
    put("loaded_ns", now_ns())
    scene = build_scene(models)
    put("built_ns", now_ns())
    scene["window"].Render()
    finish_frame(scene["window"])
    put("frame_ns", now_ns())

    put("peak_rss_kib", resource.getrusage(resource.RUSAGE_SELF).ru_maxrss)
    put("missing_models", sum(1 for model in models if model is None))
    put("triangles", count_triangles(scene["renderer"]))
    put("render_settings", render_settings(scene["renderer"], scene["window"]))
    if args.no_frames:
        return
    # As PexoraBench's programs: the turn in modes 0 and 3, the unchanged view
    # in all six.
    for mode in range(6):
        turn = mode in (0, 3)
        if not turn and args.still_frames == 0:
            continue
        show_mode(scene, mode)
        moving, still = measure_frame_rates(scene, args.frames, args.still_frames, turn)
        if moving is not None:
            put(f"fps_moving_mode{mode}", f"{moving:.6g}")
        if still is not None:
            put(f"fps_still_mode{mode}", f"{still:.6g}")
    put("peak_rss_end_kib", resource.getrusage(resource.RUSAGE_SELF).ru_maxrss)


if __name__ == "__main__":
    main()
