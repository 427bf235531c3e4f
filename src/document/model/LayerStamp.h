#pragma once

#include "document/model/Layer.h"

#include <QtGlobal>

#include <cstdint>

// What a kept composition remembers of a layer to know whether it still holds:
// the picture (its cache key changes with every change of its pixels), the
// mask's bytes and size, the place and the visibility.
struct LayerStamp {
    qint64 picture = 0;
    const std::uint8_t* mask = nullptr;
    int maskWidth = 0, maskHeight = 0;
    int x = 0, y = 0;
    bool visible = false;

    static LayerStamp of(const Insv& layer)
    {
        return {layer.Image.cacheKey(), layer.Masque.bytes().data(), layer.Masque.width(), layer.Masque.height(),
                layer.X, layer.Y, layer.Visible != 0};
    }
    // The same layer, wherever it lies.
    bool samePictureAndMask(const LayerStamp& o) const
    {
        return picture == o.picture && mask == o.mask && maskWidth == o.maskWidth && maskHeight == o.maskHeight
            && visible == o.visible;
    }
    bool operator==(const LayerStamp&) const = default;
};
