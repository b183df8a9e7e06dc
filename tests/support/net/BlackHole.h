#pragma once

#include <vector>

namespace Zeph::Testing {

/// A loopback port whose queue of connections is full and never emptied, so that the kernel drops every further
/// request to connect and the one who asks waits for minutes. Any thread.
class BlackHole {
public:
    BlackHole();
    ~BlackHole();
    BlackHole(const BlackHole&) = delete;
    BlackHole& operator=(const BlackHole&) = delete;

    int Port() const { return _port; }

private:
    int _listener = -1;
    int _port = 0;
    std::vector<int> _fillers;
};

} // namespace Zeph::Testing
