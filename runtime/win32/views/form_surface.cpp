/*
 * Paints the form's own surface in one pass: the background colour, the picture if there is one,
 * then each visible label and shape from back to front. Placement, fonts and pictures come from
 * FormViews, so the painting agrees with the rectangles it invalidates.
 */
#include "runtime/win32/views/form_surface.h"

#include <algorithm>

#include "runtime/core/units.h"
#include "runtime/win32/base/colours.h"
#include "runtime/win32/base/dpi_scale.h"
#include "runtime/win32/base/text.h"

namespace rt::win32 {

namespace {

void PaintLabel(HDC dc, const Control& c, const RECT& place, FormViews& views) {
    const ControlSpec& spec = c.spec();
    if (!spec.transparent)
        FillRect(dc, &place, ColourBrush(spec.back));
    // Drawn from the top-left corner and clipped to the label's fixed rectangle.
    HGDIOBJ old_font = SelectObject(dc, views.fonts().For(spec.font, views.dpi()));
    // A transparent label must keep what lies behind its letters, and an opaque one is already
    // filled.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColourRef(spec.fore));
    std::wstring caption = Wide(c.Caption());
    RECT box = place;
    // DT_NOPREFIX draws an ampersand as itself instead of underlining the next letter.
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &box,
              DT_LEFT | DT_TOP | DT_NOPREFIX);
    SelectObject(dc, old_font);
}

void PaintShape(HDC dc, const Control& c, RECT place, unsigned dpi) {
    const ControlSpec& spec = c.spec();
    // The outline is one logical pixel wide and lies inside the shape's rectangle.
    const int line = std::max(1, Scaled(1, ScaleAt(dpi)));
    HPEN pen = CreatePen(PS_INSIDEFRAME, line, ColourRef(spec.outline));
    HGDIOBJ old_pen = SelectObject(dc, pen);
    HGDIOBJ old_brush = SelectObject(dc, ColourBrush(spec.back));
    if (spec.shape == ShapeKind::Rectangle) {
        Rectangle(dc, place.left, place.top, place.right, place.bottom);
    } else {
        // A circle of the smaller side's diameter, centred in the rectangle.
        const int width = place.right - place.left;
        const int height = place.bottom - place.top;
        // In a place 100 wide and 60 high the diameter is 60 and the circle starts 20 pixels from
        // the left edge.
        const int diameter = std::min(width, height);
        const int left = place.left + (width - diameter) / 2;
        const int top = place.top + (height - diameter) / 2;
        Ellipse(dc, left, top, left + diameter, top + diameter);
    }
    // The old objects go back first, since a pen still selected into a DC must not be deleted.
    SelectObject(dc, old_brush);
    SelectObject(dc, old_pen);
    DeleteObject(pen);
}

}  // namespace

void PaintSurface(HDC dc, const Window& window, FormViews& views) {
    const WindowSpec& spec = window.spec();
    const unsigned dpi = views.dpi();
    const double scale = ScaleAt(dpi);
    RECT client{0, 0, DevicePixels(spec.width, scale), DevicePixels(spec.height, scale)};
    FillRect(dc, &client, ColourBrush(spec.back));
    if (!spec.picture.empty())
        views.picture(spec.picture).Draw(dc, 0, 0, dpi);

    std::vector<int> order = window.FrontToBack();
    // Later painting covers earlier, so the frontmost control has to come last.
    std::reverse(order.begin(), order.end());
    for (int id : order) {
        const Control& c = window.control(id);
        if (!c.Visible())
            continue;
        const RECT place = views.Place(c);
        if (c.kind() == ControlKind::Label) {
            PaintLabel(dc, c, place, views);
        } else if (c.kind() == ControlKind::Shape) {
            PaintShape(dc, c, place, dpi);
        }
    }
}

}  // namespace rt::win32
