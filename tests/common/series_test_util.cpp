#include "tests/common/series_test_util.h"

#include "document/exposure.h"
#include "document/exposureseries.h"

namespace testutil {

CExposureSeries* OpenSeries(const QStringList& files)
{
    CExposureSeries* first = nullptr;
    for (const QString& f : files) {
        auto* s = new CExposureSeries();
        VecSExp v;
        SExp e;
        e.m_strFilePath = f;
        v.append(e);
        s->LoadImages(v);
        if (s->m_vecExposures.size() != 1) {
            delete s;
            continue;
        }
        if (!first) {
            first = s;
            continue;
        }
        CExposure* x = s->m_vecExposures.takeFirst();
        s->m_pMaster = nullptr;
        x->m_bMaster = false;
        delete s;
        first->m_vecExposures.append(x);
    }
    return first;
}

}  // namespace testutil
