#pragma once

#include <QtGlobal>

#include <span>

// The application icon and the hand pointer, drawn from their SVG artwork at
// build time (see tools/rasterize_icons.cpp).
namespace artwork::raster {

// A square picture: side x side premultiplied ARGB32 pixels, row by row.
struct RasterImage {
    int side;
    const quint32 *pixels;
};

// The icon at every size a desktop asks for, smallest first.
std::span<const RasterImage> iconImages();
// The 32 x 32 pointing hand; its hot spot is the tip of the index finger.
RasterImage handPointer();

} // namespace artwork::raster
