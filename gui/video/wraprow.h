#pragma once
// A row of controls in parts that stay whole: the parts stand on one line
// while the row is wide enough for all of them, and otherwise on as many
// lines as its width needs, each line filled in turn. The row is never
// narrower than its widest part, so no control is pushed over another.
#include <QWidget>

#include <functional>
#include <vector>

class QHBoxLayout;
class QVBoxLayout;

class CWrapRow : public QWidget
{
public:
    explicit CWrapRow(QWidget* pParent);

    // A new part at the end of the row; its controls go into the layout
    // returned.
    QHBoxLayout* AddPart();
    // Called after the parts moved to other lines (the row's height
    // changed), once the layout pass that moved them is over.
    void SetOnArranged(std::function<void()> fn) { m_OnArranged = std::move(fn); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The parts on lines for the width; true when a part moved.
    bool Arrange(int iWidth);
    void Arranged();
    int Spacing() const;

    QVBoxLayout* m_pLines = nullptr;
    std::vector<QWidget*> m_Parts;
    // Per part, the line it stands on.
    std::vector<int> m_Line;
    bool m_bArranging = false;
    bool m_bTelling = false;
    std::function<void()> m_OnArranged;
};
