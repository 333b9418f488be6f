#pragma once

#include <QPoint>
#include <QSize>

// Window sizes and places are given in twips.
namespace lorven {

inline constexpr int kTwipsPerPixel = 15;

constexpr QSize TwipsSize(int width, int height) {
    return {width / kTwipsPerPixel, height / kTwipsPerPixel};
}

constexpr QPoint TwipsPoint(int left, int top) {
    return {left / kTwipsPerPixel, top / kTwipsPerPixel};
}

}  // namespace lorven
