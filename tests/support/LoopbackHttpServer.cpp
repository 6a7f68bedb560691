// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/LoopbackHttpServer.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace zz::test {
namespace {

int bindLoopback(int& port) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) throw std::runtime_error("socket");
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
    throw std::runtime_error("bind");
  socklen_t len = sizeof addr;
  // Port 0 let the system choose a free port; this reads back which.
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  port = ntohs(addr.sin_port);
  return fd;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() : LoopbackHttpServer(Reply{}) {}

LoopbackHttpServer::LoopbackHttpServer(Reply reply) : _reply(std::move(reply)) {
  _listener = bindLoopback(_port);
  if (listen(_listener, 16) != 0 || pipe(_wake) != 0) throw std::runtime_error("listen");
  _thread = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  char stop = 1;
  // Makes the pipe readable, which ends the wait in poll().
  [[maybe_unused]] auto n = write(_wake[1], &stop, 1);
  // After the join nothing else touches _held, so it needs no lock.
  _thread.join();
  for (int fd : _held) close(fd);
  close(_listener);
  close(_wake[0]);
  close(_wake[1]);
}

std::string LoopbackHttpServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(_port) + path;
}

std::vector<std::string> LoopbackHttpServer::targets() const {
  std::lock_guard guard(_lock);
  return _targets;
}

int LoopbackHttpServer::closedPort() {
  int port = 0;
  // Bound but never listening, then closed, so a connection to the port is refused unless
  // something else takes it.
  close(bindLoopback(port));
  return port;
}

void LoopbackHttpServer::serve() {
  for (;;) {
    pollfd fds[2] = {{_listener, POLLIN, 0}, {_wake[0], POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) continue;
    // Looked at first, so a stop wins over a waiting connection.
    if (fds[1].revents) return;
    if (fds[0].revents & POLLIN) {
      int client = accept(_listener, nullptr, nullptr);
      if (client >= 0) handle(client);
    }
  }
}

void LoopbackHttpServer::handle(int client) {
  std::string head;
  char buf[1024];
  while (head.find("\r\n\r\n") == std::string::npos) {
    ssize_t n = read(client, buf, sizeof buf);
    if (n <= 0) break;
    head.append(buf, static_cast<std::size_t>(n));
    if (static_cast<unsigned char>(head[0]) == 0x16)
      break;  // a TLS handshake: answer in plain text
  }
  // "GET <target> HTTP/1.1"
  auto first = head.find(' ');
  auto second = head.find(' ', first + 1);
  if (first != std::string::npos && second != std::string::npos) {
    std::lock_guard guard(_lock);
    // For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so 6 characters from 4 are taken:
    // "/a?b=1".
    _targets.push_back(head.substr(first + 1, second - first - 1));
  }
  if (_reply.silent) {
    // Left open so that the client waits for an answer; the destructor closes it.
    _held.push_back(client);
    return;
  }
  std::string response = "HTTP/1.1 " + std::to_string(_reply.status) +
                         " Status\r\nContent-Length: " + std::to_string(_reply.body.size()) +
                         "\r\nConnection: close\r\n\r\n" + _reply.body;
  std::size_t sent = 0;
  // One write may take only part of the response.
  while (sent < response.size()) {
    ssize_t n = write(client, response.data() + sent, response.size() - sent);
    if (n <= 0) break;
    sent += static_cast<std::size_t>(n);
  }
  close(client);
}

std::string percentDecode(const std::string& text) {
  auto hex = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "%2F" gives 2 * 16 + 15 = 47, a slash; a "%" with fewer than two characters after it is
    // copied as it stands.
    if (text[i] == '%' && i + 2 < text.size()) {
      out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace zz::test
