#pragma once
// Icons drawn once for every look: an icon that stands out from the ground it
// is shown on (3:1, by its outline or a large part of its shape) keeps its
// colours; a part of it that vanishes into the ground, or an icon that does
// not read, moves its lightness in OKLab, keeping hue and as much chroma as
// the new lightness allows. A sign that stood out from what it lies on and
// lost that with the move moves apart from it.
#include <QIcon>
#include <QImage>
#include <QRgb>
#include <QSize>

#include <vector>

class QAbstractButton;
class QWidget;

namespace GUI {

// The contrast an icon's shape needs to its ground and its signs to their body.
inline constexpr double kIconContrast = 3.0;
// A disabled control is told from its enabled twin by standing out less:
// the twin's text or icon stands out from its fill this many times as far
// (the readability tests ask for 1.5; the margin keeps the difference where
// strokes are drawn and where the twin lies on a fill a few steps off).
inline constexpr double kInactiveApart = 1.6;

// The fills a button shows its icon on, unchecked (Off) and checked (On),
// each at rest, under the mouse, pressed and held down with the mouse away
// (a file dialog marks its view mode so); each fill as the shades it has
// where the icon lies, the most frequent first (one for a flat fill, the
// rows of a gradient).
struct SIconGrounds
{
    enum EState { eREST, eHOVER, ePRESSED, eDOWN, eSTATES };
    std::vector<QRgb> m_Off[eSTATES];
    std::vector<QRgb> m_On[eSTATES];
    // Of a disabled button, its fills when it is active (empty where it is
    // active itself).
    std::vector<QRgb> m_ActiveOff[eSTATES];
    std::vector<QRgb> m_ActiveOn[eSTATES];
};

// The picture fitted to `ground`; the same image when nothing needed to move.
QImage FitIconImage(const QImage& image, QRgb ground);
// How far a picture stands out from `fill`: the contrast that 3/4 of its
// outline or a third of its shape reaches, whichever is more (an icon reads
// from 3:1 on).
double IconStrength(const QImage& picture, QRgb fill);
// The inactive form of a picture shown on `fill`: in greys, moved towards
// the fill until it stands out from it (IconStrength) by its active twin's
// strength (`twinStrength`; by default the picture's own there) divided by
// kInactiveApart, and by 3:1 at most.
QImage InactiveIconImage(const QImage& picture, QRgb fill, double twinStrength = -1.0);
// One picture that reads on each of the grounds; a null image when none does.
QImage FitIconImage(const QImage& image, const std::vector<QRgb>& grounds);
// The icon at `size` fitted for the ground it has unchecked (Off) and checked
// (On); the same icon when nothing needed to move.
QIcon FitIcon(const QIcon& drawn, QRgb groundOff, QRgb groundOn, const QSize& size);
// The icon of `pButton` fitted for every fill it takes: one picture per
// checked state where one reads on all its fills, else a picture per fill,
// shown as the button's state changes (from its first paint in that state);
// its inactive form the picture at rest made inactive on its fill, told
// from the picture the button shows at rest when it is active.
QIcon FitIcon(const QIcon& drawn, const SIconGrounds& grounds, const QSize& size, const QAbstractButton* pButton);

// What the widgets around `w` paint where it lies, without it: the ground
// its icon is fitted to.
QImage GroundBehind(QWidget* w);

// From now on, the icons of buttons and the small pictures of labels are
// fitted to the fill they are shown on when they are shown, when their style
// changes and when a new icon is set. Pictures larger than an icon (the
// photo, previews) are left as they are.
void FitIconsToTheirGround();

}  // namespace GUI
