#ifndef PEXORA_COARSE_COPY_H
#define PEXORA_COARSE_COPY_H

#include "CanonicalMesh.h"

namespace pexora
{
// A decimated copy for frames drawn while the camera moves, made by VTK's
// quadric clustering; only ever run on canonical geometry.
CanonicalMesh coarseCopy(const CanonicalMesh& mesh);
}

#endif
