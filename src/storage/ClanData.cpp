/*
 * Looks up and extends the list of reported teams; the other accessors are inline in the header.
 */
#include "storage/ClanData.h"

#include <algorithm>
#include <utility>

#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<ClanDataModel>;

bool ClanData::DoesReportedGroupsContain(const std::string& groupId) const {
  // Compares whole ids, letter case included; an empty list gives false.
  return std::find(DataModel.reportedGroups.begin(), DataModel.reportedGroups.end(), groupId) !=
         DataModel.reportedGroups.end();
}

void ClanData::AddNewReportedGroup(std::string groupId) {
  DataModel.reportedGroups.push_back(std::move(groupId));
  SaveJsonObject(false);
}

}  // namespace tilvane::storage
