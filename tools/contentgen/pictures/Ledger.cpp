/*
 * Compares a hash of each file's inputs with the one recorded by the last `commit`; a build that
 * ends before committing leaves the old record in place.
 */
#include "pictures/Ledger.h"

#include "common/Documents.h"
#include "common/Source.h"

namespace contentgen {

Ledger::Ledger(Path record, Path folder) : m_record(std::move(record)), m_folder(std::move(folder))
{
    if (std::filesystem::exists(m_record))
        m_before = Source::load(m_record).json();
}

bool Ledger::needsMaking(const Path& name, const std::string& inputs)
{
    const std::string fingerprint = std::to_string(std::hash<std::string>{}(inputs));
    m_now[name.string()] = fingerprint;
    // A file that has gone from the folder is made again even if its inputs are unchanged.
    return m_before.get(name.string(), "") != fingerprint || !std::filesystem::exists(m_folder / name);
}

void Ledger::commit() const
{
    for (const std::string& name : m_before.getMemberNames()) {
        if (!m_now.isMember(name))
            std::filesystem::remove(m_folder / name);
    }
    writeJson(m_record, m_now);
}

} // namespace contentgen
