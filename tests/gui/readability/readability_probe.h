#pragma once
// Reads a shown window as a user sees it: every text and icon of it is found
// by walking its widgets, and its pixels on a grab of the window say how well
// it stands out (WCAG contrast of relative luminances). Texts need 4.5:1
// (3:1 when large), the frame of a check box or radio button 3:1 to the
// ground around it. An icon reads when its outline or a large part of its
// shape stands 3:1 from the fill it is shown on and no coloured part of it
// vanishes into the fill; a symbol inside it stands 3:1 from what is around
// it or as far as drawn; drawn colours stay where the icon reads as drawn,
// and moved ones keep their hue (readability_probe.cpp says how far each).
// The check indicators of item views read as check boxes' do; a scroll
// bar's handle stands 3:1 from its groove by its fill or its frame, and the
// variant browser's mark of its current tile 3:1 from the view's fill; an
// input field (text field, spin box, combo box, text box one types in) 3:1
// from the ground around it by its edge or its fill; a progress bar's chunk
// 3:1 from its trough (the bar drawn half full); the first row of an item
// view that is not selected reads as text drawn selected.
// A text the widgets show that the pixels do not show is a failure too.
// Buttons, tabs and combo boxes are read again hovered (the mouse moved onto
// them), buttons pressed and in their other check state, check boxes,
// radio buttons and the indicators of item views checked and unchecked,
// scroll bar handles hovered. A disabled button is read against itself
// enabled, a disabled menu entry against the weakest enabled entry of its
// menu: its text, or its icon (the contrast to its fill a third of its shape
// reaches), stands out at most two thirds as far. Disabled widgets are not
// read otherwise; pictures of the photo are left out.
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <map>
#include <set>
#include <tuple>
#include <vector>

class HDRAlgorithmBrowser;
class QAbstractButton;
class QAbstractItemView;
class QModelIndex;
class QMenu;
class QStyleOptionViewItem;
class QWidget;

namespace readability {

struct SFinding
{
    QRgb m_Ink = 0;
    QRgb m_Back = 0;
    double m_dRatio = 1.0;
};

// A text a widget draws with a painter: where the device put it, in which
// pen.
struct SDrawnText
{
    QPointer<QWidget> m_pWidget;
    QString m_strText;
    QRect m_Rect;
    QFont m_Font;
    QRgb m_Pen = 0;
};

// The texts and icons of the windows read in one look; the worst reading of
// each (window, widget) is kept.
class CProbe
{
public:
    explicit CProbe(const QString& look) : m_strLook(look) {}

    // The window (a top-level widget, shown) and all its children; a picture
    // of it goes to the screens folder as readability_<look>_<name>.png.
    // `top` may also be a part of a window (a dock in the main window): it is
    // read on a grab of its window. Its buttons, tabs and combo boxes are
    // read in their other states too.
    void ReadWindow(QWidget* top, const QString& name);
    // A shown menu: each enabled entry's text and icon.
    void ReadMenu(QMenu* menu, const QString& name);
    // The icon of this button is a small picture of what it chooses (a
    // gradient, a texture), not a symbol: its colours are not read.
    void ShowsPicture(const QWidget* button) { m_Pictures.insert(button); }

    // One line per reading below its need, sorted:
    // "window | widget | look | ink #rrggbb | background #rrggbb | ratio".
    // For an icon whose drawn colours moved though it read as drawn
    // ("colours of icon of ...") and a colour that lost its hue ("hue of
    // icon of ..."), the ink is the colour shown and the background the one
    // drawn.
    QStringList Lines() const;
    int Texts() const { return m_iTexts; }
    int Icons() const { return m_iIcons; }
    // Texts looked for (drawn or not) and the states read besides at rest.
    int TextsAsked() const { return m_iTextsAsked; }
    int States() const { return m_iStates; }
    // Windows read, by name.
    const QStringList& Windows() const { return m_Windows; }

    // Pixel measures, public for the probe's own checks.
    // The most frequent colour of a part of the picture.
    static QRgb Dominant(const QImage& image, const QRect& part);
    // Ink and background of a text drawn in `rect` (one line band or more):
    // per line band, the extreme cluster of pixels that differ from the
    // background; false when nothing is drawn there.
    static bool MeasureText(const QImage& image, const QRect& rect, std::vector<SFinding>* lines);

private:
    void Text(const QImage& shot, const QString& window, const QString& widget, const QRect& rect, bool bLarge);
    // A text looked for where no pixel stands out from the ground.
    void Unseen(const QImage& shot, const QString& window, const QString& widget, const QRect& rect, bool bLarge);
    // The icon `shown` (its picture now) read where the grab shows it in
    // `place`, against the icon as the program drew it (`drawn`, null when
    // the program keeps none). Its fill is what shows around it, or the most
    // frequent colour of `groundArea` where one is given.
    void Icon(const QImage& shot, const QString& window, const QString& widget, const QImage& shown,
              const QImage& drawn, const QRect& place, const QRect& groundArea = QRect());
    // The frame of a check box's or radio button's indicator.
    void Indicator(const QImage& shot, const QString& window, const QString& widget, const QRect& place);
    // The check indicator of an item of `view` where `place` shows it, as
    // shown and in its other check state (drawn there by the view's style).
    void ItemIndicators(const QImage& shot, const QString& window, const QString& widget,
                        const QAbstractItemView* view, const QStyleOptionViewItem& option, const QRect& place);
    // A scroll bar's handle on the groove around it.
    void Handle(const QImage& shot, const QString& window, const QString& widget, const QRect& handle,
                const QRect& groove);
    // An input field's edge (or fill) against the ground around it.
    void Field(const QImage& shot, const QString& window, const QString& widget, const QRect& place);
    // A progress bar drawn half full: its chunk against its trough.
    void Chunk(const QImage& shot, const QString& window, const QString& widget, const QRect& place,
               Qt::Orientation orientation);
    // The text of an item of `view` (its cell and text where the shot shows
    // them) as the view draws the item selected.
    void SelectedRow(const QImage& shot, const QString& window, const QAbstractItemView* view,
                     const QModelIndex& index, const QRect& cell, const QRect& text);
    // A disabled widget `w` of `top`: a button's text and icon against the
    // button enabled.
    void DisabledState(QWidget* top, const QImage& shot, const QString& window, QWidget* w);
    // The button's text and icon on the shot of it disabled and of it
    // enabled (`at`: where it lies on them).
    void DisabledTwin(const QImage& disabled, const QImage& disabledIcon, const QImage& enabled,
                      const QImage& enabledIcon, const QString& window, const QAbstractButton* b, const QPoint& at);
    // A disabled text or icon that stands out more than its enabled twin's
    // share (kTwinApart) fails.
    void Twins(const QString& window, const QString& widget, const SFinding& disabled, const SFinding& enabled);
    // The variant browser's dashed mark of its current tile on the view's fill.
    void BrowserMark(const QImage& shot, const QString& window, const HDRAlgorithmBrowser* browser,
                     const QWidget* top);
    void Record(const QString& window, const QString& widget, const SFinding& f, double need);
    // A reading that fails whatever its ratio says.
    void Fail(const QString& window, const QString& widget, const SFinding& f);
    void ReadWidget(QWidget* w, QWidget* top, const QImage& shot, const QString& window);
    // The buttons, tabs and combo boxes of `top` hovered, pressed and in
    // their other check state, each on a grab of that state.
    void ReadStates(QWidget* top, const QImage& shot, const QString& window);
    // Texts the widgets of `unread` draw with a painter of their own (a
    // progress bar's percentage, titles drawn over a picture).
    void ReadPaintedTexts(QWidget* top, const QImage& shot, const QString& window,
                          const std::set<const QWidget*>& unread);

    QString m_strLook;
    // What is read now: the part of the window the shot shows, the widget
    // whose texts are looked for, the texts the part drew, the state
    // ("" at rest, " [hovered]", ...) and, for a tab bar, the one tab.
    QWidget* m_pTop = nullptr;
    const QWidget* m_pReading = nullptr;
    std::vector<SDrawnText> m_Drawn;
    QString m_strState;
    int m_iOnlyTab = -1;
    int m_iStates = 0;
    int m_iTexts = 0;
    int m_iIcons = 0;
    // Texts a reader looked for, found drawn or not.
    int m_iTextsAsked = 0;
    QStringList m_Windows;
    std::set<const QWidget*> m_Pictures;
    // (window, widget) -> worst reading below its need
    std::map<std::pair<QString, QString>, SFinding> m_Failures;
};

// Writes the lines of a look's part (a window group) and merges the parts of
// the look into readability_<look>.txt in the screens folder.
void WriteLines(const QString& look, const QString& part, const QStringList& lines);

}  // namespace readability
