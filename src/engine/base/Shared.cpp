#include "engine/base/Shared.h"

#include <vector>

namespace doraven {
namespace {

struct SharedObject {
    std::shared_ptr<void> object;
    void (*forget)();
};

/// Never destroyed: when the process ends, the activity and the graphics context may already be gone.
std::vector<SharedObject>& sharedObjects()
{
    static union Immortal {
        Immortal() : objects() {}
        ~Immortal() {} // NOLINT(modernize-use-equals-default): a defaulted one would be deleted.
        std::vector<SharedObject> objects;
    } immortal;
    return immortal.objects;
}

} // namespace

void detail::keepShared(std::shared_ptr<void> object, void (*forget)())
{
    sharedObjects().push_back({std::move(object), forget});
}

void destroySharedObjects()
{
    while (!sharedObjects().empty()) {
        const SharedObject newest = std::move(sharedObjects().back());
        sharedObjects().pop_back();
        newest.forget();
    }
}

} // namespace doraven
