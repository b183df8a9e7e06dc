#pragma once

#include <utility>
#include <vector>

namespace Zeph {

/// An empty vector for the length of a scope, whose storage comes from those that have ended before it. Calls that
/// need one may nest and, once warm, allocate nothing. Each thread has storage of its own.
template <class T>
class ScratchList : public std::vector<T> {
public:
    ScratchList()
    {
        if (Spare().empty())
            return;
        this->swap(Spare().back());
        Spare().pop_back();
    }

    ~ScratchList()
    {
        this->clear();
        Spare().push_back(std::move(*this));
    }

    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

private:
    static std::vector<std::vector<T>>& Spare()
    {
        // Never destroyed, since destructors that run at exit may still need a list.
        thread_local auto& spare = *new std::vector<std::vector<T>>;
        return spare;
    }
};

} // namespace Zeph
