// The baseline of the start-up benchmark: it opens a GL context, starts the runtime, says so and waits to be killed.

#include <SDL.h>
#include <cstdio>
#include <mono/jit/jit.h>
#include <unistd.h>

int main()
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return EXIT_FAILURE;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    if (!SDL_GL_CreateContext(SDL_CreateWindow("", 0, 0, 750, 1334, SDL_WINDOW_OPENGL)))
        return EXIT_FAILURE;

    setenv("MONO_THREADS_SUSPEND", "preemptive", 1);
    mono_jit_set_aot_mode(MONO_AOT_MODE_LAST);
    mono_jit_init_version("bare", "v4.0.30319");
    std::fputs("started\n", stderr);
    while (true)
        pause();
}
