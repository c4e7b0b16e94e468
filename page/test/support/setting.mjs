// What the browser tests get from CTest: the programs and datasets of the
// build, by environment variables. A missing one is a clear failure.
import { existsSync } from 'node:fs';

export function setting(name) {
  const value = process.env[name];
  if (!value || !existsSync(value)) {
    throw new Error(`${name} must name an existing file or folder (got "${value || ''}"); CTest sets it`);
  }
  return value;
}
