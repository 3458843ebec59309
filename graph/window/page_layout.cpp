/*
 * Works out, in the page's own units, the area inside the margins and the place of a picture
 * within a box. Both functions return an empty rectangle for sizes they would otherwise divide by
 * zero.
 */
#include "graph/window/page_layout.h"

namespace {

float ratio(int dividend, int divisor) {
    return static_cast<float>(dividend) / static_cast<float>(divisor);
}

int moved(int start, float distance) {
    return static_cast<int>(static_cast<float>(start) + distance);
}

}  // namespace

zRect PageMargins::apply(const zRect& page, zSize millimetres) const {
    if (millimetres.width <= 0 || millimetres.height <= 0) return {};
    // On a page 2100 units and 210 mm wide, a margin of 25 mm moves the edge by 2100 * 25 / 210 =
    // 250 units.
    const int left = moved(page.left, ratio(page.width() * nLeft, millimetres.width));
    const int right = moved(page.right, -ratio(page.width() * nRight, millimetres.width));
    const int top = moved(page.top, ratio(page.height() * nTop, millimetres.height));
    const int bottom = moved(page.bottom, -ratio(page.height() * nBottom, millimetres.height));
    // Margins that meet or cross leave a width or height of 0, not a negative one.
    return {left, top, std::max(left, right), std::max(top, bottom)};
}

zRect fitPicture(zSize picture, const zRect& box) {
    if (box.width() == 0 || box.height() == 0 || picture.width == 0 || picture.height == 0) {
        return {};
    }
    zRect place = box;
    // A wider shape than the box's fills its width: 400 x 200 in 100 x 100 becomes 100 x 50.
    if (ratio(picture.width, picture.height) > ratio(box.width(), box.height())) {
        place.bottom = moved(box.top, picture.height * ratio(box.width(), picture.width));
    } else {
        place.right = moved(box.left, picture.width * ratio(box.height(), picture.height));
    }
    return place;
}
