#include "base/Delegate.h"

#include "base/Error.h"

#include <algorithm>
#include <vector>

namespace Zeph {
namespace {

using TargetPointer = std::shared_ptr<DelegateTarget>;

class Multicast final : public DelegateTarget {
public:
    explicit Multicast(std::vector<TargetPointer> members) : _members(std::move(members)) {}

    std::span<const TargetPointer> Members() const override { return _members; }

private:
    std::vector<TargetPointer> _members;
};

std::span<const TargetPointer> Flatten(const TargetPointer& target)
{
    if (!target)
        return {};
    const auto members = target->Members();
    return members.empty() ? std::span(&target, 1) : members;
}

TargetPointer Join(std::span<const TargetPointer> head, std::span<const TargetPointer> tail)
{
    std::vector<TargetPointer> members(head.begin(), head.end());
    members.insert(members.end(), tail.begin(), tail.end());
    if (members.size() > 1)
        return std::make_shared<Multicast>(std::move(members));
    return members.empty() ? nullptr : members.front();
}

bool Same(const TargetPointer& left, const TargetPointer& right)
{
    return left->Equals(*right);
}

} // namespace

bool DelegateBase::operator==(const DelegateBase& other) const
{
    const auto left = Flatten(_target);
    const auto right = Flatten(other._target);
    return std::equal(left.begin(), left.end(), right.begin(), right.end(), Same);
}

void DelegateBase::Combine(const DelegateBase& other)
{
    _target = Join(Flatten(_target), Flatten(other._target));
}

void DelegateBase::Remove(const DelegateBase& other)
{
    const auto all = Flatten(_target);
    const auto removed = Flatten(other._target);
    const auto found = std::find_end(all.begin(), all.end(), removed.begin(), removed.end(), Same);
    if (found != all.end())
        _target = Join({all.begin(), found}, {found + std::ssize(removed), all.end()});
}

void DelegateBase::ThrowNull()
{
    throw NullReferenceError("A null delegate was called.");
}

} // namespace Zeph
