'use strict';
// Starts glosa-lsp for GLOSA help sources; the grammar colours them without it.
const vscode = require('vscode');
const { LanguageClient } = require('vscode-languageclient/node');

let client;

function serverOptions() {
  const settings = vscode.workspace.getConfiguration('glosa.server');
  const server = { command: settings.get('path'), args: settings.get('arguments') };
  return { run: server, debug: server };
}

async function activate() {
  client = new LanguageClient('glosa', 'GLOSA', serverOptions(), {
    documentSelector: [{ language: 'glosa' }],
  });
  try {
    await client.start();
  } catch (error) {
    vscode.window.showWarningMessage(
      `GLOSA: glosa-lsp ne démarre pas (${error.message}) ; le réglage glosa.server.path nomme le programme.`);
  }
}

function deactivate() {
  return client?.stop();
}

module.exports = { activate, deactivate };
