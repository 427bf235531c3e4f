/*
 * Keeps a per-thread pointer to the stop flag of the innermost live scope; nested scopes restore
 * the previous pointer.
 */
#include "DecodeStop.h"

namespace pictures {
namespace {
thread_local const std::atomic<bool>* t_stop = nullptr;
} // namespace

DecodeStopScope::DecodeStopScope(const std::atomic<bool>& stop) : m_previous(t_stop) { t_stop = &stop; }

DecodeStopScope::~DecodeStopScope() { t_stop = m_previous; }

const std::atomic<bool>* decodeStopFlag() { return t_stop; }

} // namespace pictures
