#pragma once
// Descriptors of the RAW module's controls: which item a control is, which
// value it edits, the integer range and default it shows, its texts and the
// smallest image for which it is offered. Plain value types.
#include <QString>

#include <type_traits>

#include "document/rawmoduledata.h"

// Item ids of the entries of a group description that are no control.
inline constexpr int kRawModuleSeparatorItem = 107;
inline constexpr int kRawModuleHeadlineItem = 108;

struct SRawModuleValueDescBase
{
    SRawModuleValueDescBase() = default;
    SRawModuleValueDescBase(int iItem, int iMinSize) : iItemId(iItem), iMinImageSize(iMinSize) {}
    // Marks the edited value as active; entries without a value do nothing.
    virtual void Activate() {}
    // Whether the control is offered for an image of that size (0 x 0 when
    // there is no current series).
    bool IsActiveFor(int iWidth, int iHeight) const
    {
        return iMinImageSize <= 0 || (iWidth < iHeight ? iWidth : iHeight) >= iMinImageSize;
    }

    int iItemId = -1;
    // Smallest side the current image needs for the control; <= 0: always.
    int iMinImageSize = -1;
};

template <typename E>
struct SRawModuleValueDesc : SRawModuleValueDescBase
{
    SRawModuleValueDesc() = default;
    SRawModuleValueDesc(int iItem, int iMinSize, E e) : SRawModuleValueDescBase(iItem, iMinSize), eValue(e) {}
    void Activate() override
    {
        QVector<int>& list = ActiveList();
        if (!list.contains(int(eValue))) list.append(int(eValue));
    }

    E eValue = static_cast<E>(-1);

private:
    static QVector<int>& ActiveList()
    {
        if constexpr (std::is_same_v<E, SRawModuleData::EValueBool>)
            return g_ActiveBoolValues;
        else
            return g_ActiveFloatValues;
    }
};

using SRawModuleFloatValueDesc = SRawModuleValueDesc<SRawModuleData::EValueFloat>;
using SRawModuleBoolValueDesc = SRawModuleValueDesc<SRawModuleData::EValueBool>;

struct SRawModuleValueFloatDesc : SRawModuleFloatValueDesc
{
    SRawModuleValueFloatDesc() = default;
    SRawModuleValueFloatDesc(const SRawModuleFloatValueDesc& base, int iMinimum, int iMaximum, int iDefaultValue)
        : SRawModuleFloatValueDesc(base), iMin(iMinimum), iMax(iMaximum), iDefault(iDefaultValue)
    {
    }

    // Stored position 0..1 to the control's integer (outside values and NaN
    // show as the nearer end, NaN as iMin).
    int ToControl(float fStored) const;
    // Control integer to the stored position, clamped to [0, 1]; 0 for an
    // empty range.
    float ToStored(int iValue) const;
    // Stored position of iDefault.
    float RelativeDefault() const { return ToStored(iDefault); }

    int iMin = 0;
    int iMax = 0;
    int iDefault = 0;
};

struct SRawModuleSliderDesc : SRawModuleValueFloatDesc
{
    SRawModuleSliderDesc() = default;
    // The gradient comes after the unit here, unlike the field order.
    SRawModuleSliderDesc(const SRawModuleFloatValueDesc& base, int iMinimum, int iMaximum, int iDefaultValue,
                         const QString& title, const QString& leftText, const QString& rightText,
                         const QString& unit, const QString& gradient, const QString& toolTip)
        : SRawModuleValueFloatDesc(base, iMinimum, iMaximum, iDefaultValue),
          strGradient(gradient),
          strTitle(title),
          strLeftText(leftText),
          strRightText(rightText),
          strUnit(unit),
          strToolTip(toolTip)
    {
    }

    QString strGradient;
    QString strTitle;
    QString strLeftText;
    QString strRightText;
    QString strUnit;
    QString strToolTip;
};

struct SRawModuleSpinBoxDesc : SRawModuleValueFloatDesc
{
    SRawModuleSpinBoxDesc() = default;
    SRawModuleSpinBoxDesc(const SRawModuleFloatValueDesc& base, int iMinimum, int iMaximum, int iDefaultValue,
                          const QString& styleSheet, const QString& toolTip)
        : SRawModuleValueFloatDesc(base, iMinimum, iMaximum, iDefaultValue), strStyleSheet(styleSheet), strToolTip(toolTip)
    {
    }

    QString strStyleSheet;
    QString strToolTip;
};

struct SRawModuleValueBoolDesc : SRawModuleBoolValueDesc
{
    SRawModuleValueBoolDesc() = default;
    SRawModuleValueBoolDesc(const SRawModuleBoolValueDesc& base, bool bDefaultValue)
        : SRawModuleBoolValueDesc(base), bDefault(bDefaultValue)
    {
    }

    bool bDefault = false;
};

struct SRawModuleCheckBoxDesc : SRawModuleValueBoolDesc
{
    SRawModuleCheckBoxDesc() = default;
    SRawModuleCheckBoxDesc(const SRawModuleBoolValueDesc& base, bool bDefaultValue, int iExtraValue,
                           const QString& text, const QString& toolTip)
        : SRawModuleValueBoolDesc(base, bDefaultValue), iExtra(iExtraValue), strText(text), strToolTip(toolTip)
    {
    }

    // Kept with its table values; nothing reads it.
    int iExtra = 0;
    QString strText;
    QString strToolTip;
};

struct SRawModuleSeperatorDesc : SRawModuleValueDescBase
{
    SRawModuleSeperatorDesc() : SRawModuleValueDescBase(kRawModuleSeparatorItem, -1) {}

    int iHeight = 0;
    bool bLine = false;
};

struct SRawModuleHeadlineDesc : SRawModuleValueDescBase
{
    SRawModuleHeadlineDesc() : SRawModuleValueDescBase(kRawModuleHeadlineItem, -1) {}

    QString strText;
};

// Colour picker (item 4), grid control (68) and rotation picker (72).
struct SRawModuleCustomControlDesc : SRawModuleValueDescBase
{
    SRawModuleCustomControlDesc() = default;
    SRawModuleCustomControlDesc(int iItem, int iMinSize) : SRawModuleValueDescBase(iItem, iMinSize) {}
};
