#pragma once

namespace vantu {

// Whether an MPI launcher (mpirun, mpiexec) started this process.
bool LaunchedByMpi();

// MPI from start to end, for one process; calls from several threads allowed. Throws when
// MPI cannot start or cannot take calls from several threads.
class TMpiSession {
public:
  TMpiSession();
  ~TMpiSession();
  TMpiSession(const TMpiSession&) = delete;
  TMpiSession& operator=(const TMpiSession&) = delete;

  int Rank() const { return rank_; }
  int Size() const { return size_; }

private:
  int rank_ = 0;
  int size_ = 1;
};

}  // namespace vantu
