// The texture selector: picture buttons for the slots of a slider's range.
#include <algorithm>

#include <QButtonGroup>
#include <QGridLayout>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "engine/imaging/mp_toolviews.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/modalseam.h"
#include "gui/tools/toolwindows.h"

namespace {
constexpr int kLayouts[17][2] = {{3, 1}, {4, 1}, {6, 1}, {4, 2}, {5, 2}, {4, 3}, {5, 3}, {6, 3}, {7, 3},
                                 {6, 4}, {7, 4}, {6, 5}, {8, 4}, {9, 4}, {8, 5}, {9, 5}, {10, 5}};

QRect PrimaryScreen()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 1920, 1080);
}

// Selection colour of the interface style; red when the style has none.
unsigned int SelectionColor()
{
    bool bOk = false;
    unsigned int c = 0;
    if (HDRMainWindowBase* w = HDRMainWindowBase::Instance()) {
        QString s = w->PrepareStyleSheet(QStringLiteral("STYLE_SELECTCOLOR")).trimmed();
        if (s.startsWith(QLatin1Char('#'))) s.remove(0, 1);
        c = s.toUInt(&bOk, 16);
    }
    return 0xFF000000u | (bOk ? (c & 0xFFFFFFu) : 0xFF0000u);
}

void Frame(std::vector<unsigned int>& tile, int s, int a, int b, unsigned int c)
{
    for (int i = a; i <= b; ++i) {
        tile[size_t(a * s + i)] = tile[size_t(b * s + i)] = c;
        tile[size_t(i * s + a)] = tile[size_t(i * s + b)] = c;
    }
}
}  // namespace

CTextureSelector::CTextureSelector(QWidget* pParent) : QDialog(pParent)
{
    setObjectName(QStringLiteral("texture_selector_window"));
    setWindowTitle(tr("Texture Selector"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    auto* pMain = new QVBoxLayout(this);
    pMain->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pMain->setSizeConstraint(QLayout::SetMinimumSize);
    auto* pGrid = new QGridLayout;
    pGrid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pGrid->setSizeConstraint(QLayout::SetMinimumSize);
    pMain->addLayout(pGrid);
    m_pButtonGroup = new QButtonGroup(this);
    m_pButtonGroup->setExclusive(false);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 10; ++c) {
            m_pButtons[r][c] = new QPushButton(this);
            pGrid->addWidget(m_pButtons[r][c], r, c);
            m_pButtonGroup->addButton(m_pButtons[r][c], -1);
        }
    connect(m_pButtonGroup, &QButtonGroup::idPressed, this, &CTextureSelector::OnTextureSelected);
}
CTextureSelector::~CTextureSelector() = default;

void CTextureSelector::Prepare(HDRSlider* pSlider)
{
    const QRect screen = PrimaryScreen();
    m_iAreaWidth = int(0.7 * screen.width());
    m_iAreaHeight = int(0.7 * screen.height());
    BuildLayouts(m_iAreaWidth, m_iAreaHeight, m_aLayouts);
    m_iMinimum = pSlider->minimum();
    m_iMaximum = pSlider->maximum();
    m_iCount = m_iMaximum - m_iMinimum + 1;
    m_iValue = pSlider->GetValue();
    m_iLayout = ChooseLayout(m_iCount);
}

void CTextureSelector::BuildLayouts(int iAreaWidth, int iAreaHeight, STextureLayout* pLayouts)
{
    for (int i = 0; i < 17; ++i) {
        const int c = kLayouts[i][0], r = kLayouts[i][1];
        const int w = iAreaWidth / c - 10, h = iAreaHeight / r - 10;
        pLayouts[i] = (w < 1 || h < 1) ? STextureLayout{} : STextureLayout{c, r, std::min(w, h), 5};
    }
}

int CTextureSelector::ChooseLayout(int iCount)
{
    for (int i = 0; i < 17; ++i)
        if (kLayouts[i][0] * kLayouts[i][1] >= iCount) return i;
    return 16;
}

bool CTextureSelector::IsUsable() const { return m_iMinimum >= 0 && m_iMaximum >= 0 && m_iCount >= 1 && m_iValue >= 0; }

int CTextureSelector::Show(HDRSlider* pSlider)
{
    if (!pSlider) return -1;
    Prepare(pSlider);
    if (!IsUsable()) return m_iValue;
    GUI::ExecDialog(this);
    return m_iValue;
}

void CTextureSelector::OnTextureSelected(int iId)
{
    m_iValue = iId;
    accept();
}

void CTextureSelector::FillGrid()
{
    if (!IsUsable()) return;
    for (auto& row : m_pButtons)
        for (QPushButton* b : row) {
            b->hide();
            b->setIcon(QIcon());
            b->setEnabled(false);
            m_pButtonGroup->setId(b, -1);
        }
    adjustSize();
    const STextureLayout& L = m_aLayouts[m_iLayout];
    const int s = L.iTileSize;
    if (s > 0) m_bufTile.assign(size_t(s) * size_t(s), 0u);
    int iSlot = m_iMinimum;
    for (int r = 0; r < L.iRows; ++r)
        for (int c = 0; c < L.iColumns; ++c, ++iSlot) {
            QPushButton* b = m_pButtons[r][c];
            b->show();
            b->setFixedSize(s + 2 * L.iMargin, s + 2 * L.iMargin);
            b->setIconSize(QSize(s, s));
            if (iSlot > m_iMaximum) continue;
            std::fill(m_bufTile.begin(), m_bufTile.end(), 0u);
            if (MP_MT_RenderTextureSlotImage(s, s, m_bufTile.data(), iSlot) <= 0) continue;
            if (iSlot == m_iValue && s >= 6) {
                const unsigned int sel = SelectionColor();
                Frame(m_bufTile, s, 0, s - 2, sel);
                Frame(m_bufTile, s, 1, s - 3, sel);
                Frame(m_bufTile, s, 2, s - 4, 0xFF2E2E2Eu);
            }
            const QImage img(reinterpret_cast<const uchar*>(m_bufTile.data()), s, s, s * 4, QImage::Format_ARGB32);
            b->setIcon(QIcon(QPixmap::fromImage(img.copy())));
            b->setEnabled(true);
            m_pButtonGroup->setId(b, iSlot);
        }
    adjustSize();
    move(PrimaryScreen().center() - rect().center());
}

void CTextureSelector::showEvent(QShowEvent* e)
{
    FillGrid();
    setFocus();
    QDialog::showEvent(e);
}
