#pragma once
// The fixed descriptor tables of the RAW module: 77 sliders, 3 spin boxes and
// 2 check boxes. Each table translates its texts in its own context when it
// is built, so the language in force then holds for the rest of the run.
#include <QObject>
#include <QVarLengthArray>

#include "gui/raw/module/rawmoduledesc.h"

template <typename T>
class CRawModuleDescContainer : public QObject
{
public:
    // The descriptor at iIndex; the invalid one (item -1) out of range.
    const T& At(int iIndex) const { return iIndex >= 0 && iIndex < m_descs.size() ? m_descs[iIndex] : m_descInvalid; }
    int Count() const { return int(m_descs.size()); }
    // First descriptor of the item, null when the table has none.
    const T* FindItem(int iItemId) const
    {
        for (const T& d : m_descs)
            if (d.iItemId == iItemId) return &d;
        return nullptr;
    }

protected:
    explicit CRawModuleDescContainer(QObject* pParent) : QObject(pParent) {}

    T m_descInvalid;
    QVarLengthArray<T, 256> m_descs;
};

class CRawModuleSliderDescContainer : public CRawModuleDescContainer<SRawModuleSliderDesc>
{
    Q_OBJECT
public:
    explicit CRawModuleSliderDescContainer(QObject* pParent = nullptr);

private:
    void Add(const SRawModuleFloatValueDesc& base, int iMin, int iMax, int iDefault, const QString& title,
             const QString& leftText, const QString& rightText, const QString& unit, const QString& gradient,
             const QString& toolTip);
};

class CRawModuleSpinBoxDescContainer : public CRawModuleDescContainer<SRawModuleSpinBoxDesc>
{
    Q_OBJECT
public:
    explicit CRawModuleSpinBoxDescContainer(QObject* pParent = nullptr);

private:
    void Add(const SRawModuleFloatValueDesc& base, int iMin, int iMax, int iDefault, const QString& borderColor,
             const QString& toolTip);
};

class CRawModuleCheckBoxDescContainer : public CRawModuleDescContainer<SRawModuleCheckBoxDesc>
{
    Q_OBJECT
public:
    explicit CRawModuleCheckBoxDescContainer(QObject* pParent = nullptr);

private:
    void Add(const SRawModuleBoolValueDesc& base, bool bDefault, int iExtra, const QString& text,
             const QString& toolTip);
};

// The three tables of the module window, built in the order slider, spin
// box, check box.
class CRawModuleValueContainer : public QObject
{
    Q_OBJECT
public:
    explicit CRawModuleValueContainer(QObject* pParent);

    CRawModuleSliderDescContainer m_sliderDescs;
    CRawModuleSpinBoxDescContainer m_spinBoxDescs;
    CRawModuleCheckBoxDescContainer m_checkBoxDescs;
};
