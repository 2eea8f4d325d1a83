#pragma once

#include <memory>

class Network;

/// The machine's real network: UDP sockets and libcurl, each task on a thread of its own.
std::shared_ptr<Network> MakeSocketNetwork();
