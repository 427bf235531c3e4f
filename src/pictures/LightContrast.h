#pragma once

#include "Pixels.h"

// Light and contrast of a tincture or semé picture, in place. Light is added to
// each of red, green and blue (clamped to 0..255); then a pixel whose mean m
// (Round((r + g + b) / 3), halves to even) is at least 160 is pushed up by the
// contrast, a darker one down by it, each component clamped again. Settings are
// -100..100. Light 0 and contrast 0 change nothing and cost nothing.
void C_AppLumCst(const TRGB& rows, int height, int width, int light, int contrast);
void C_AppLumCst(QImage& picture, int light, int contrast);
