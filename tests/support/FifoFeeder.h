#pragma once
// A FIFO that hands out the given bytes, then padding, then ends, however it is opened: the test
// holds a read end, so that a writer can open, and a writer, so that a blocking open for reading
// returns at once. The pipe is filled; once a reader takes from it, a last write goes through and
// the writer closes, so code that reads the FIFO to its end finishes instead of waiting for ever.
// Code that refuses the FIFO leaves the bytes to the destructor, which drains them.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <thread>

class FifoFeeder {
public:
    FifoFeeder(const std::string& path, const std::string& bytes, char padding) {
        if (::mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("mkfifo failed");
        m_read = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        m_write = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (m_read < 0 || m_write < 0) throw std::runtime_error("cannot open the FIFO");
        std::string chunk = bytes;
        for (;;) {
            if (chunk.empty()) chunk.assign(4096, padding);
            ssize_t put = ::write(m_write, chunk.data(), chunk.size());
            if (put <= 0) break;
            chunk.erase(0, static_cast<size_t>(put));
        }
        ::fcntl(m_write, F_SETFL, ::fcntl(m_write, F_GETFL) & ~O_NONBLOCK);
        m_last = std::thread([this, padding] {
            const std::string last(512, padding);
            [[maybe_unused]] ssize_t put = ::write(m_write, last.data(), last.size());
            ::close(m_write);
        });
    }
    ~FifoFeeder() {
        char buffer[4096];
        while (::read(m_read, buffer, sizeof buffer) > 0) {}
        m_last.join();
        ::close(m_read);
    }
    FifoFeeder(const FifoFeeder&) = delete;
    FifoFeeder& operator=(const FifoFeeder&) = delete;

private:
    int m_read = -1;
    int m_write = -1;
    std::thread m_last;
};
