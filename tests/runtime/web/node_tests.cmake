# The headless test programs of the web build are node programs: they read their command
# line, end with main()'s status (so a failure is a failure), and may grow their memory.
# They compile their WebAssembly at once from the file beside them: the asynchronous path
# of Emscripten 3.1 would fetch() it, which node 18 and later have, but not for a path.
add_link_options(-sENVIRONMENT=node -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1
    -sWASM_ASYNC_COMPILATION=0)
