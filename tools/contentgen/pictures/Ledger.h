#pragma once

#include "common/Build.h"

#include <json/value.h>

#include <string>

namespace contentgen {

/// Remembers from one build to the next what each file in a folder was made from, so that only changed ones are made
/// again.
class Ledger {
public:
    Ledger(Path record, Path folder);

    /// Notes that `name` is to be made from `inputs`, and answers whether the file that is there was not.
    bool needsMaking(const Path& name, const std::string& inputs);

    /// Call once everything is made. Removes the files that are no longer asked for.
    void commit() const;

private:
    Path m_record;
    Path m_folder;
    Json::Value m_before{Json::objectValue};
    Json::Value m_now{Json::objectValue};
};

} // namespace contentgen
