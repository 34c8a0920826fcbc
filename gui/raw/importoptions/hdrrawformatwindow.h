#pragma once
// The camera models whose RAW files the program reads, grouped by maker and
// filterable to one maker; the list can be written as an HTML page and opened
// in the desktop's browser.
#include <QStringList>

#include "gui/foundation/basedialogs.h"

class QComboBox;
class QPushButton;
class QTextEdit;

class HDRRawformatWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // Lists the RAW decoder's models.
    explicit HDRRawformatWindow(QWidget* pParent);
    // Replaces the models ("Maker Model" each); the makers are their first words.
    void SetModels(const QStringList& lstModels);
    // "rawformat.html" in the per-user settings folder.
    static QString HtmlPath();

    // Index 0 all makers, 1 a separator, n + 2 maker n.
    QComboBox* m_pProducerComboBox = nullptr;
    QTextEdit* m_pTextEdit = nullptr;
    QString m_strHtml;
    QStringList m_lstModels;
    QStringList m_lstProducers;
    QPushButton* m_pBrowserButton = nullptr;
    QPushButton* m_pConfirmButton = nullptr;

public slots:
    void browserClicked();
    void confirmClicked();
    void producerSelected(int iIndex);
    void done(int r) override;
};
