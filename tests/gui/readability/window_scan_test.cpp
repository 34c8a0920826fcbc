// The scan of the sources for window classes (window_scan.h), on snippets
// that make a class a window in each way the program could, and on some that
// look alike but make no window.
#include <gtest/gtest.h>

#include "tests/gui/readability/window_scan.h"

namespace window_scan_test {

namespace {

using readability::SSourceFile;

// Classes every case may use: a dialog base of the program, a plain panel,
// a panel whose constructor takes window flags, and an event loop.
const SSourceFile kCommon = {QStringLiteral("gui/foundation/common.h"), QStringLiteral(R"(
#pragma once
#include <QDialog>
#include <QEventLoop>
#include <QWidget>
class CInfoDialog : public QDialog
{
public:
    explicit CInfoDialog(QWidget* pParent);
};
class CPanel : public QWidget
{
public:
    explicit CPanel(QWidget* pParent = nullptr);
};
class CFloat : public QWidget
{
public:
    explicit CFloat(QWidget* pParent, Qt::WindowFlags flags = {});
    void Detach();
    int m_i = 0;
};
class CLoop : public QEventLoop
{
};
)")};

struct SCase
{
    const char* m_pName;
    std::vector<SSourceFile> m_Files;
    const char* m_pClass;
    bool m_bWindow;
    const char* m_pDeclaredIn = "gui/foundation/common.h";
};

SSourceFile Cpp(const char* pText) { return {QStringLiteral("gui/tools/maker.cpp"), QString::fromUtf8(pText)}; }
SSourceFile Header(const char* pText) { return {QStringLiteral("gui/tools/maker.h"), QString::fromUtf8(pText)}; }

TEST(WindowScan, FindsEveryWayAClassBecomesAWindow)
{
    const SCase cases[] = {
        {"a window base class",
         {Header("class CPicker : public CInfoDialog\n{\npublic:\n    explicit CPicker(QWidget* p);\n};\n")},
         "CPicker",
         true,
         "gui/tools/maker.h"},
        {"setWindowFlags in its constructor",
         {Cpp("CFloat::CFloat(QWidget* p, Qt::WindowFlags f) : QWidget(p, f)\n{\n"
              "    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);\n}\n")},
         "CFloat",
         true},
        {"setWindowFlag, the singular call, in its constructor",
         {Cpp("CFloat::CFloat(QWidget* p, Qt::WindowFlags f) : QWidget(p, f)\n{\n    resize(20, 20);\n"
              "    setWindowFlag(Qt::Window);\n}\n")},
         "CFloat",
         true},
        {"setWindowFlag in a member function",
         {Cpp("void CFloat::Detach()\n{\n    if (m_i > 0) {\n        setWindowFlag(Qt::Window, true);\n"
              "        show();\n    }\n}\n")},
         "CFloat",
         true},
        {"flags in its initialiser list",
         {Cpp("CFloat::CFloat(QWidget* p, Qt::WindowFlags)\n    : QWidget(p, Qt::Window | Qt::FramelessWindowHint), "
              "m_i{0}\n{\n}\n")},
         "CFloat",
         true},
        {"flags in the initialiser list of a constructor in its header",
         {Header("class CTip : public QWidget\n{\npublic:\n    explicit CTip(QWidget* p) : QWidget(p, Qt::ToolTip) {}\n"
                 "};\n")},
         "CTip",
         true,
         "gui/tools/maker.h"},
        {"flags in the constructor call of its maker",
         {Cpp("void CMaker::Open()\n{\n    m_pFloat = new CFloat(this, Qt::Dialog | Qt::WindowTitleHint);\n"
              "    m_pFloat->show();\n}\n")},
         "CFloat",
         true},
        {"flags its maker sets",
         {Cpp("void CMaker::Open()\n{\n    auto* pTip = new CFloat(this);\n"
              "    pTip->setWindowFlags(Qt::Popup);\n    pTip->show();\n}\n")},
         "CFloat",
         true},
        {"a struct",
         {Header("struct SPicker : QDialog\n{\n    using QDialog::QDialog;\n};\n")},
         "SPicker",
         true,
         "gui/tools/maker.h"},
        {"a class declared in a .cpp",
         {Cpp("namespace {\nclass CAsk final : public QDialog\n{\npublic:\n    using QDialog::QDialog;\n};\n"
              "}  // namespace\nvoid CMaker::Ask()\n{\n    CAsk ask(this);\n    ask.exec();\n}\n")},
         "CAsk",
         true,
         "gui/tools/maker.cpp"},
        {"a widget made without a parent and shown",
         {Cpp("void CMaker::Preview()\n{\n    auto* pLoose = new CPanel;\n    pLoose->resize(200, 100);\n"
              "    pLoose->show();\n}\n")},
         "CPanel",
         true},
        {"a widget made with a null parent and shown",
         {Cpp("void CMaker::Preview()\n{\n    CPanel* pLoose = new CPanel(nullptr);\n"
              "    pLoose->showMaximized();\n}\n")},
         "CPanel",
         true},
        {"a widget made without a parent, shown through a connection",
         {Cpp("CWorker::CWorker()\n{\n    m_pWindow = new CPanel;\n"
              "    connect(this, &CWorker::showWindow, m_pWindow, &QWidget::show, Qt::QueuedConnection);\n}\n")},
         "CPanel",
         true},
        {"a widget on the stack without a parent, shown",
         {Cpp("void CMaker::Preview()\n{\n    CPanel preview;\n    preview.show();\n    m_loop.exec();\n}\n")},
         "CPanel",
         true},
        {"a widget that takes itself out of its parent as a window",
         {Cpp("void CFloat::Detach()\n{\n    setParent(nullptr, Qt::Window);\n    show();\n}\n")},
         "CFloat",
         true},
        // Alike, but no window.
        {"a child made with its parent and shown",
         {Cpp("void CMaker::Build()\n{\n    auto* pChild = new CPanel(this);\n    pChild->show();\n}\n")},
         "CPanel",
         false},
        {"a widget made without a parent, put in a layout, then shown",
         {Cpp("void CMaker::Build()\n{\n    auto* p = new CPanel;\n    m_pLayout->addWidget(p, 1);\n    p->show();\n}\n"
              "void CMaker::Again()\n{\n    for (CPanel* p : m_panels) p->setVisible(true);\n}\n")},
         "CPanel",
         false},
        {"window flags taken away",
         {Cpp("CFloat::CFloat(QWidget* p, Qt::WindowFlags f) : QWidget(p, f)\n{\n"
              "    setWindowFlag(Qt::Window, false);\n    setWindowFlags(windowFlags() & ~Qt::Tool);\n}\n")},
         "CFloat",
         false},
        {"window flags in a comment and a text",
         {Cpp("CFloat::CFloat(QWidget* p, Qt::WindowFlags f) : QWidget(p, f)\n{\n"
              "    // setWindowFlag(Qt::Window) would float it\n"
              "    setToolTip(QStringLiteral(\"setWindowFlags(Qt::Tool)\"));\n}\n")},
         "CFloat",
         false},
        {"a window hint that is no window type",
         {Cpp("CFloat::CFloat(QWidget* p, Qt::WindowFlags f) : QWidget(p, f)\n{\n"
              "    setWindowFlags(Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);\n}\n")},
         "CFloat",
         false},
        {"an event loop on the stack, run",
         {Cpp("void CMaker::Wait()\n{\n    CLoop loop;\n    loop.exec();\n}\n")},
         "CLoop",
         false},
    };
    for (const SCase& c : cases) {
        std::vector<SSourceFile> files{kCommon};
        files.insert(files.end(), c.m_Files.begin(), c.m_Files.end());
        const std::map<QString, QString> windows = readability::WindowClasses(files);
        // Exactly the program's dialog base and, where the snippet makes one, the class.
        QStringList found, expected{QStringLiteral("CInfoDialog")};
        for (const auto& [name, path] : windows) found << name;
        if (c.m_bWindow) expected << QString::fromLatin1(c.m_pClass);
        expected.sort();
        EXPECT_EQ(found.join(", ").toStdString(), expected.join(", ").toStdString()) << c.m_pName;
        const auto it = windows.find(QString::fromLatin1(c.m_pClass));
        if (c.m_bWindow && it != windows.end()) {
            EXPECT_EQ(it->second.toStdString(), c.m_pDeclaredIn) << c.m_pName;
        }
    }
}

}  // namespace

}  // namespace window_scan_test
