#pragma once

#include <QImage>

#include <vector>

struct StockPicture {
    const char* name;
    QImage (*paint)();
};

// The stock pictures of the resource store, and the loading window's emblem.
const std::vector<StockPicture>& stockPictures();
