#pragma once
// Icons drawn once for every look: their colours are moved, as far as needed,
// so that the icon stands out from the ground it is shown on (3:1) and the
// symbol inside it from its body (3:1). Lightness moves by a scale that keeps
// the ratios between the icon's own colours, so its shading stays.
#include <QIcon>
#include <QImage>
#include <QRgb>
#include <QSize>

namespace GUI {

// The contrast an icon's shape needs to its ground and its symbol to its body.
inline constexpr double kIconContrast = 3.0;

// The picture with its body (the most frequent opaque colour) readable on
// `ground` and each symbol (a region of another colour that the body
// encloses) readable on the body; unchanged when both already read.
QImage FitIconImage(const QImage& image, QRgb ground);
// The icon at `size` fitted for the ground it has unchecked (Off) and checked
// (On); the same icon when nothing needed to move.
QIcon FitIcon(const QIcon& drawn, QRgb groundOff, QRgb groundOn, const QSize& size);

// From now on, the icons of buttons and the small pictures of labels are
// fitted to the fill they are shown on when they are shown, when their style
// changes and when a new icon is set. Pictures larger than an icon (the
// photo, previews) are left as they are.
void FitIconsToTheirGround();

}  // namespace GUI
