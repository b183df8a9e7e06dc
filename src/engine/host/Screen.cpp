/*
 * Holds the size and density of the drawing surface in plain variables, with start values until
 * the host sets its own.
 */
#include "engine/host/Screen.h"

#include "base/Error.h"

namespace Zeph::Engine::Screen {
namespace {

int screenWidth = 750;
int screenHeight = 1334;
float screenDpi = 160;

} // namespace

int Width()
{
    return screenWidth;
}

int Height()
{
    return screenHeight;
}

void SetSize(int width, int height)
{
    // Checked before either is stored, so a refused call leaves the old size.
    if (width <= 0 || height <= 0)
        throw ArgumentOutOfRangeError("The screen needs a size above zero.");
    screenWidth = width;
    screenHeight = height;
}

float Dpi()
{
    return screenDpi;
}

void SetDpi(float dpi)
{
    screenDpi = dpi;
}

} // namespace Zeph::Engine::Screen
