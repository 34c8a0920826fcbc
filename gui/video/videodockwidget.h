#pragma once
// The video dock: source and destination settings of a video job and the
// timeline of its range.
#include <QDockWidget>
#include <QStringList>

#include "video/moviehandling.h"

// Settings group of the timeline, the timeline's unit of movement and the
// keys of the dock's codec, quality and artefact choices (translated when
// the dock fills its controls).
extern const char* const g_pszTimelineGroup;
extern const float g_fTimelineUnit;
const QStringList& VideoCodecKeys();
const QStringList& VideoQualityKeys();
const QStringList& VideoArtefactKeys();

class CVideoDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    CVideoDockWidget(const QString& strTitle, QWidget* pParent, CMovieHandling* pMovieHandling,
                     Qt::WindowFlags flags = {});
    ~CVideoDockWidget() override;
    // Resets range, source and destination (its settings too with the flag).
    void Reset(bool bWithSettings);

    CMovieHandling* m_pMovieHandling = nullptr;
    CMovieHandling::SSrcDesc m_SrcDesc;
    CMovieHandling::SDstDesc m_DstDesc;

signals:
    void SigSave();
};
