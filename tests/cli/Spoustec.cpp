// Runs a command and writes its peak resident size (kB) and the signal that
// ended it (0 if none) into a file: `oblakar_spoustec FILE COMMAND...`. A
// process keeps the peak of the one it was forked from across exec, so a
// test measures the runner through this small program, not from itself.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc < 3) return 125;
  const pid_t pid = fork();
  if (pid == 0) {
    execv(argv[2], argv + 2);
    _exit(127);
  }
  if (pid < 0) return 125;
  int stav = 0;
  rusage ru{};
  if (wait4(pid, &stav, 0, &ru) != pid) return 125;
  std::FILE* f = std::fopen(argv[1], "w");
  if (!f) return 125;
  std::fprintf(f, "%ld %d\n", ru.ru_maxrss, WIFSIGNALED(stav) ? WTERMSIG(stav) : 0);
  std::fclose(f);
  return WIFEXITED(stav) ? WEXITSTATUS(stav) : 125;
}
