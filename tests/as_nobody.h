#pragma once

#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

#include <vector>

// The user "nobody" (65534, group 65534), for tests of what a user may not
// write: we run as root, whom permissions do not stop.
inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNogroup = 65534;

// While it lives the process acts as nobody (effective ids and groups);
// root comes back when it goes. Ok() is false when the ids cannot change.
class TAsNobody {
 public:
  TAsNobody() {
    if (::geteuid() != 0) return;
    groups_.resize(static_cast<std::size_t>(::getgroups(0, nullptr)));
    ::getgroups(static_cast<int>(groups_.size()), groups_.data());
    const gid_t only = kNogroup;
    ok_ = ::setgroups(1, &only) == 0 && ::setegid(kNogroup) == 0 && ::seteuid(kNobody) == 0;
  }
  ~TAsNobody() {
    if (::geteuid() != 0 && ::seteuid(0) != 0) return;
    ::setegid(0);
    ::setgroups(groups_.size(), groups_.data());
  }
  TAsNobody(const TAsNobody&) = delete;
  TAsNobody& operator=(const TAsNobody&) = delete;

  bool Ok() const { return ok_; }

 private:
  std::vector<gid_t> groups_;
  bool ok_ = false;
};
