#pragma once
// A label that reports a mouse press as clicked().
#include <QLabel>

class _QLabel : public QLabel
{
    Q_OBJECT
public:
    explicit _QLabel(QWidget* pParent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
};
