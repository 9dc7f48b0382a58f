// A team request of the map scene, bound under IReportMessageNetwork. Its behaviour arrives with its feature.
#pragma once
#include "teams/IReportMessageNetwork.h"

namespace tilvane::teams {

class ReportMessageNetwork final : public IReportMessageNetwork {};

}  // namespace tilvane::teams
