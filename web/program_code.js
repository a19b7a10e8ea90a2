// The program's WebAssembly code, fetched and compiled once for every run.
// The page loads this module first and on its own (async), so the compiling
// starts while the rest of the page is still being fetched.

export const programCode = WebAssembly.compileStreaming(fetch('galilean.wasm'))
  .catch(async () => WebAssembly.compile(await (await fetch('galilean.wasm')).arrayBuffer()));  // served without its type
