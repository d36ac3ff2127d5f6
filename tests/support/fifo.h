// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// A FIFO in place of a file the game reads: whoever opens it to read waits
// for a writer, for ever if none comes.

#include <QFile>
#include <QString>

#include <chrono>
#include <future>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

inline bool makeFifo(const QString &path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Runs `call` and tells whether it came back within a few seconds without
// anyone writing to the FIFO at `fifo`. When it waits, a writer opens and
// closes the FIFO, so that the call comes back and the test can go on.
template <typename Call> bool returnsWithoutWaiting(const QString &fifo, Call call) {
    std::future<void> done = std::async(std::launch::async, std::move(call));
    if (done.wait_for(std::chrono::seconds(10)) == std::future_status::ready)
        return true;
    const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0)
        ::close(writer);
    done.wait();
    return false;
}

} // namespace testsupport
