#include "gui/video/videodockwidget.h"

const char* const g_pszTimelineGroup = "Timeline";
const float g_fTimelineUnit = 0.02f * 0.5f;

const QStringList& VideoCodecKeys()
{
    static const QStringList keys = {"Video Codec 0", "Video Codec 3", "Video Codec 2", "Video Codec 1"};
    return keys;
}

const QStringList& VideoQualityKeys()
{
    static const QStringList keys = {"Video Quality Best", "Video Quality Better", "Video Quality Normal",
                                     "Video Quality Low", "Video Quality Lowest"};
    return keys;
}

const QStringList& VideoArtefactKeys()
{
    static const QStringList keys = {"Video Artefact Unchanged", "Video Artefact Slight", "Video Artefact Strong",
                                     "Video Artefact Intensive", "Video Artefact Maximal"};
    return keys;
}

CVideoDockWidget::CVideoDockWidget(const QString& strTitle, QWidget* pParent, CMovieHandling* pMovieHandling,
                                   Qt::WindowFlags flags)
    : QDockWidget(strTitle, pParent, flags), m_pMovieHandling(pMovieHandling)
{
    setObjectName(QStringLiteral("video_window"));
}

CVideoDockWidget::~CVideoDockWidget() = default;

void CVideoDockWidget::Reset(bool bWithSettings)
{
    m_SrcDesc = CMovieHandling::SSrcDesc();
    if (bWithSettings) m_DstDesc = CMovieHandling::SDstDesc();
}
