#include "gui/raw/crawmodule.h"

#include <iostream>

CRawModule::CRawModule(QWidget* pParent) : QDialog(pParent) { setObjectName(QStringLiteral("raw_adjust_window")); }
CRawModule::~CRawModule() = default;

bool CRawModule::Show() { return false; }

void CRawModule::Clear() { std::cout << "CRawModule::Clear()" << std::endl; }
